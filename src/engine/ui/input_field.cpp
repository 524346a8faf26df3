/*
 * Edits a text from the keyboard, with at most one field focused at a time. Typing, deleting and
 * SetText all go through Replace, which changes the text, moves the caret, updates the label and
 * only then notifies. Caret positions and limits count characters, not bytes. ReadKeyboard has to
 * run repeatedly while the field is focused, as it also keeps the caret blinking.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/input/input.h"

namespace Korvan {
namespace {

// A whole cycle: the caret is lit for the first 0.53 seconds and dark for the rest.
constexpr double kBlinkSeconds = 1.06;

Ref<InputField> focused;

std::string Dots(int count) {
  std::string dots;
  while (count-- > 0) dots += "•";
  return dots;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Base<Control>().Field("text", &InputField::text).Operation("SetText", &InputField::SetText);
  type.Field("limit", &InputField::limit).Field("kind", &InputField::kind);
  type.Field("label", &InputField::label).Field("placeholder", &InputField::placeholder);
  type.Field("whenFocused", &InputField::whenFocused).Operation("Focus", &InputField::Focus);
  type.Field("onValueChanged", &InputField::onValueChanged);
  type.Field("onEndEdit", &InputField::onEndEdit).Field("onSubmit", &InputField::onSubmit);
}

Ref<InputField> InputField::Focused() { return focused; }

// A limit of 0 or less means none. The copy is needed because SetLimit passes the field's own
// text, which Replace then changes.
void InputField::SetText(const std::string& value) {
  const std::string kept(limit > 0 ? FirstCharacters(value, limit) : value);
  Replace(0, CharacterCount(text), kept);
}

void InputField::SetLimit(int characters) {
  limit = characters;
  SetText(text);
}

void InputField::Focus() {
  if (IsFocused() || !IsUsable()) return;
  // The old field must let go first: its Unfocus turns text entry off, which would undo the line
  // below if it came later.
  if (focused) focused->Unfocus();
  focused = this;
  Input::SetTextEntry(true);
  MoveCaret(CharacterCount(text));
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // The focus is gone before onEndEdit runs, so a handler that disables this field doesn't end the
  // edit twice, and one that focuses another field isn't overruled.
  focused = nullptr;
  Input::SetTextEntry(false);
  Show();
  onEndEdit(std::string(text));
}

void InputField::OnDisable() { Unfocus(); }

// Leaving, submitting, typing and deleting each end the call, so the first that applies wins.
// Typed text comes before Backspace when both arrive together.
void InputField::ReadKeyboard() {
  if (!IsUsable() || Input::Pressed(Key::Escape)) return Unfocus();
  if (Input::Pressed(Key::Enter)) return Submit();
  if (!Input::TypedText().empty()) return Insert(Input::TypedText());
  if (Input::Struck(Key::Backspace) && caret > 0) return Replace(caret - 1, caret, "");
  if (Input::Struck(Key::Delete)) return Replace(caret, caret + 1, "");
  if (Input::Struck(Key::Left)) MoveCaret(caret - 1);
  if (Input::Struck(Key::Right)) MoveCaret(caret + 1);
  if (Input::Struck(Key::Home)) MoveCaret(0);
  if (Input::Struck(Key::End)) MoveCaret(CharacterCount(text));
  ShowCaret();
}

void InputField::Submit() {
  // A handler of onEndEdit may destroy the field or change its text. The reference shows whether
  // the field is still there, and the copy keeps what was entered.
  const Ref<InputField> alive = this;
  const std::string entered = text;
  Unfocus();
  if (alive) onSubmit(entered);
}

// Only the disabled look is passed on; whatever else Control would show becomes Normal.
Control::Look InputField::CurrentLook(bool groupsAllow) const {
  const Look look = Control::CurrentLook(groupsAllow);
  return look == Look::Disabled ? look : Look::Normal;
}

void InputField::OnClick(const PointerEvent& event) {
  // The click that focuses leaves the caret at the end, and only later clicks place it.
  if (!IsFocused()) return Focus();
  if (label) MoveCaret(label->CharacterAt(event.position));
}

bool InputField::Accepts(char32_t character) const {
  // Leaves out control characters such as tabs and line breaks.
  return kind == InputKind::Integer ? character >= '0' && character <= '9' : character >= ' ';
}

void InputField::Insert(std::string_view typed) {
  std::string accepted;
  // Only accepted characters count towards the limit. With a limit of 5 and the text "abc", typing
  // "1234" inserts "12".
  for (int length = CharacterCount(text); !typed.empty() && (limit <= 0 || length < limit);) {
    const char32_t character = PopCharacter(typed);
    if (!Accepts(character)) continue;
    AppendCharacter(accepted, character);
    ++length;
  }
  Replace(caret, caret, accepted);
}

void InputField::Replace(int from, int to, std::string_view with) {
  // Turns character positions into byte offsets. In "aé" the range from 1 to 2 is the bytes from 1
  // to 3, so a character is never split.
  const std::size_t begin = FirstCharacters(text, from).size(), end = FirstCharacters(text, to).size();
  // Without a real change the caret stays put and nobody is notified. Delete at the end of the
  // text stops here.
  if (std::string_view(text).substr(begin, end - begin) == with) return;
  text.replace(begin, end - begin, with);
  MoveCaret(from + CharacterCount(with));
  onValueChanged(std::string(text));
}

void InputField::MoveCaret(int to) {
  caret = std::clamp(to, 0, CharacterCount(text));
  // Restarts the blinking, so the caret is lit right after each move.
  caretMovedAt = Time::RealNow();
  Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (whenFocused) whenFocused->SetActive(IsFocused());
  // A password shows one dot per character, so caret positions fit the label as they are.
  if (label) label->SetText(kind == InputKind::Password ? Dots(CharacterCount(text)) : text);
  ShowCaret();
}

void InputField::ShowCaret() {
  const bool lit = std::fmod(Time::RealNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
  if (label) label->SetCaret(IsFocused() ? caret : 0, IsFocused() && lit);
}

}  // namespace Korvan
