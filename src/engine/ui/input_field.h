#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Korvan {

enum class InputKind { Any, Integer, Password };
KORVAN_ENUM(InputKind, Any, Integer, Password)

// Takes the keyboard from a tap until Enter, Escape or a tap elsewhere.
class InputField : public Control, public PointerHandler {
 public:
  static void Describe(Type<InputField>& type);
  static Ref<InputField> Focused();

  const std::string& GetText() const { return text; }
  // Cuts it to the limit, and notifies if that is a change.
  void SetText(const std::string& value);
  // In characters; 0 is none.
  void SetLimit(int characters);

  bool IsFocused() const { return Focused().Get() == this; }
  void Focus();
  void Unfocus();
  // Applies this frame's keys and typed text.
  void ReadKeyboard();

  Event<std::string> onValueChanged;
  // Whenever it gives up the keyboard.
  Event<std::string> onEndEdit;
  // On Enter, after onEndEdit.
  Event<std::string> onSubmit;

  void Wake() override { Show(); }
  void OnDisable() override;

 private:
  Look CurrentLook(bool groupsAllow) const override;
  void OnClick(const PointerEvent& event) override;
  bool Accepts(char32_t character) const;
  void Insert(std::string_view typed);
  void Replace(int from, int to, std::string_view with);
  void MoveCaret(int to);
  void Submit();
  void Show();
  void ShowCaret();

  std::string text;
  int limit = 0;
  InputKind kind = InputKind::Any;
  Ref<Text> label;
  Ref<Object> placeholder, whenFocused;
  int caret = 0;
  double caretMovedAt = 0;
};

}  // namespace Korvan
