#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace Korvan {

// Content writes an option as its text alone, or as {text, sprite}.
struct DropdownOption {
  std::string text;
  Shared<Sprite> sprite;
};

template <>
struct Codec<DropdownOption> {
  static void Read(DropdownOption& option, const Json& json, Reader& reader);
  static Json Write(const DropdownOption& option) { return option.text; }
};

// A button that opens a list of options over everything else.
class Dropdown : public Button {
 public:
  static void Describe(Type<Dropdown>& type);

  const std::vector<DropdownOption>& Options() const { return options; }
  // Keeps the index if there still is such an option, and doesn't notify.
  void SetOptions(std::vector<DropdownOption> wanted);
  void SetOptions(const std::vector<std::string>& texts);
  int Value() const { return value; }
  // Clamps, and notifies if that is a change.
  void SetValue(int index);
  void SetValueSilently(int index);
  // "" when there are no options.
  std::string SelectedText() const;

  Event<int> onValueChanged;
  Ref<Text> caption;
  Ref<Image> captionImage;

  void Wake() override { SetValueSilently(value); }
  void OnDisable() override;

 private:
  void Act() override;
  void AddRow(const Ref<Object>& rows, int index);
  void PlaceList(Rect& panel, float height) const;
  void Close();

  std::vector<DropdownOption> options;
  int value = 0;
  Ref<Object> list;
};

}  // namespace Korvan
