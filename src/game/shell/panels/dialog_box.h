#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace Korvan {

class Button;
class DialogBoxEvents;
class Text;

// A question with up to three answers. An answer runs its action and then hides the dialog.
class DialogBox : public Component {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<DialogBox>& type);

  // Without a message the text stays as it is.
  void Show(Action onYes, Action onNo = {}, Action onCancel = {},
            const std::optional<std::string>& text = {});
  void Show(const Ref<DialogBoxEvents>& events);
  void Hide() { Self().SetActive(false); }

  Ref<Button> yes, no, cancel;
  Ref<Text> message;

 private:
  void Answer(const Ref<Button>& button, Action action);
};

// Asks through a dialog box and answers with wired calls.
class DialogBoxEvents : public Component {
 public:
  static void Describe(Type<DialogBoxEvents>& type);

  void Show();

  Ref<DialogBox> linkedDialogBox;
  Event<> yes, no, cancel;
};

}  // namespace Korvan
