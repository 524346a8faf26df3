/*
 * Wires a question's answers to the dialog's buttons afresh each time it is shown. DialogBoxEvents
 * takes the same path, with callbacks that raise its own events.
 */
#include "game/shell/panels/dialog_box.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Korvan {

void DialogBox::Describe(Type<DialogBox>& type) {
  type.Field("Yes", &DialogBox::yes)
      .Field("No", &DialogBox::no)
      .Field("Cancel", &DialogBox::cancel)
      .Field("Message", &DialogBox::message)
      .Operation<DialogBox, void, const Ref<DialogBoxEvents>&>("Show", &DialogBox::Show)
      .Operation("Hide", &DialogBox::Hide);
}

void DialogBox::Show(Action onYes, Action onNo, Action onCancel, const std::optional<std::string>& text) {
  Self().SetActive(true);
  if (text) message->SetText(*text);
  Answer(yes, std::move(onYes));
  Answer(no, std::move(onNo));
  Answer(cancel, std::move(onCancel));
}

void DialogBox::Show(const Ref<DialogBoxEvents>& events) {
  // The link must be set first, because events->Show() comes back to this dialog through it.
  events->linkedDialogBox = this;
  events->Show();
}

void DialogBox::Answer(const Ref<Button>& button, Action action) {
  // A dialog may be laid out with fewer than three buttons.
  if (!button) return;
  // Drops the handlers of the previous question, which would otherwise run again with this one's.
  button->onClick.RemoveAll();
  if (action) button->onClick.Add(this, std::move(action));
  // Added even without an action, so such a button simply closes the dialog.
  button->onClick.Add(this, &DialogBox::Hide);
}

void DialogBoxEvents::Describe(Type<DialogBoxEvents>& type) {
  type.Field("LinkedDialogBox", &DialogBoxEvents::linkedDialogBox)
      .Field("Yes", &DialogBoxEvents::yes)
      .Field("No", &DialogBoxEvents::no)
      .Field("Cancel", &DialogBoxEvents::cancel)
      .Operation("Show", &DialogBoxEvents::Show);
}

void DialogBoxEvents::Show() {
  // Makes a callback for one of the three events. The handle is tested when the button is pressed,
  // as this component may have been destroyed while the dialog was open.
  const auto raise = [self = Ref(this)](Event<> DialogBoxEvents::* answer) {
    return [self, answer] {
      if (self) ((*self).*answer)();
    };
  };
  linkedDialogBox->Show(raise(&DialogBoxEvents::yes), raise(&DialogBoxEvents::no),
                        raise(&DialogBoxEvents::cancel));
}

}  // namespace Korvan
