#pragma once

#include <string>

#include "engine/core/component.h"

namespace Korvan {

class InputField;
class Text;

// The older socket client's address. The game's own connection keeps its own, and nothing reads the
// stored one back.
class OlderSocketClient : public Component {
 public:
  static void Describe(Type<OlderSocketClient>& type);

  // Stores "ws://<host>/socket.io/?EIO=4&transport=websocket" as typed, disguised, under "socketServerUrl".
  // `url` stays as it was.
  void SetScoketServerUrl(const std::string& host);

  std::string url = "ws://127.0.0.1:1111/socket.io/?EIO=4&transport=websocket";
};

// A developer's field for the older client's address.
class RemoteSocketEditing : public Component {
 public:
  static void Describe(Type<RemoteSocketEditing>& type);

  void SetServerUrl();

  void OnEnable() override;

 private:
  Ref<InputField> input;
  Ref<Text> text;
  Ref<OlderSocketClient> socketComponet;
};

}  // namespace Korvan
