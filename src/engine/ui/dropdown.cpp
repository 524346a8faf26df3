/*
 * Shows the chosen option on the button and, when tapped, opens a list built from templates with
 * one row for each option. Act builds the rows, has them laid out, then sizes and places the
 * panel. Picking a row closes the list and sets the value, while tapping the list's own root
 * button just closes it. Every change of the value passes through SetValueSilently, which keeps it
 * in range and refreshes the caption.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace Korvan {
namespace {

constexpr float kTallestList = 340;
constexpr float kGap = 6;

void ShowPicture(Image& image, const Shared<Sprite>& sprite) {
  image.SetSprite(sprite);
  image.Self().SetActive(sprite != nullptr);
}

}  // namespace

void Codec<DropdownOption>::Read(DropdownOption& option, const Json& json, Reader& reader) {
  // An option may be written as plain text or as a map with `text` and perhaps `sprite`.
  option.text = (json.IsMap() ? json["text"] : json).AsString();
  if (const Json* sprite = json.Find("sprite")) ReadValue(option.sprite, *sprite, reader);
}

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Button>().Field("options", &Dropdown::options);
  type.Field("value", &Dropdown::value).Operation("SetValue", &Dropdown::SetValue);
  type.Field("caption", &Dropdown::caption).Field("captionImage", &Dropdown::captionImage);
  type.Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetOptions(std::vector<DropdownOption> wanted) {
  // The open rows hold indices into the old options, so they have to go first.
  Close();
  options = std::move(wanted);
  SetValueSilently(value);
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
  std::vector<DropdownOption> wanted;
  for (const std::string& text : texts) wanted.push_back({text});
  SetOptions(std::move(wanted));
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  // Compared after clamping: with three options and value 2, asking for 9 notifies nobody. The
  // listener gets a copy, which stays the same if it sets the value again.
  if (value != before) onValueChanged(int{value});
}

void Dropdown::SetValueSilently(int index) {
  // With no options the upper limit is -1, and the outer max still makes the value 0. This order
  // matters, as std::clamp does not allow limits that cross.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (caption) caption->SetText(SelectedText());
  if (captionImage) ShowPicture(*captionImage, options.empty() ? nullptr : options[value].sprite);
}

std::string Dropdown::SelectedText() const {
  return value >= 0 && value < std::ssize(options) ? options[value].text : "";
}

void Dropdown::OnDisable() { Close(); }

void Dropdown::Act() {
  if (options.empty() || list) return;
  list = Instantiate(Resources::Require<Template>("ui/dropdown_list"));
  list->Get<Button>()->onClick.Add(this, &Dropdown::Close);
  const Ref<ScrollView> view = list->GetInChildren<ScrollView>();
  for (int index = 0; index < std::ssize(options); ++index) AddRow(view->content->Self(), index);

  // The new rows have no settled sizes before this, and everything below reads them.
  Ui::LayOut();
  const Ref<Rect> panel = Rect::Of(list->FindChild("Panel"));
  // What the panel needs around the view: a panel of 200 with a view of 180 adds 20 to the height
  // of the rows.
  const float frame = panel->Size().y - Rect::Of(view->Self())->Size().y;
  PlaceList(*panel, view->content->Size().y + frame);
  // Scrolls in proportion to the value, with 1 at the top: of five options, the first gives 1, the
  // second 0.75 and the last 0.
  view->SetVerticalPosition(
      1 - InverseLerp(0, static_cast<float>(options.size() - 1), static_cast<float>(value)));
}

void Dropdown::AddRow(const Ref<Object>& rows, int index) {
  const Ref<Object> row = Instantiate(Resources::Require<Template>("ui/dropdown_option"), rows);
  row->GetInChildren<Text>()->SetText(options[index].text);
  ShowPicture(*row->FindChild("Picture")->Get<Image>(), options[index].sprite);
  row->FindChild("Tick")->SetActive(index == value);
  row->Get<Button>()->onClick.Add(this, [this, index] {
    // Closed first, so that listeners to the value find no open list.
    Close();
    SetValue(index);
  });
}

// Below the button, unless it fits better above.
void Dropdown::PlaceList(Rect& panel, float height) const {
  const float scale = Canvas::ScaleFactor();
  const auto corners = Rect::Of(Self())->WorldCorners();
  const Box2 button{Vec2(corners[0]) / scale, Vec2(corners[2]) / scale};
  // One gap is for the button and one for the window's edge. In a window 720 units high, a button
  // from 200 to 240 has 188 below and 468 above: a list of 150 goes below, at 44, and one of 300
  // above, at 246.
  const float below = button.min.y - 2 * kGap, above = Screen::Size().y / scale - button.max.y - 2 * kGap;
  height = std::min({height, kTallestList, std::max(below, above)});
  panel.SetSizeDelta({button.Size().x, height});
  panel.SetAnchoredPosition(
      {button.min.x, height <= below ? button.min.y - kGap - height : button.max.y + kGap});
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
  // Forgetting the list here is what lets Act open a new one.
  Destroy(std::exchange(list, nullptr));
}

}  // namespace Korvan
