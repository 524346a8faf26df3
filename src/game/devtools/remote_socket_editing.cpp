/*
 * Turns a typed host into a websocket address and stores it for the older client.
 * RemoteSocketEditing shows the component's `url` when enabled; SetServerUrl writes the stored
 * value alone, so the label stays as it was.
 */
#include "game/devtools/remote_socket_editing.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/data/stored.h"

namespace Korvan {
namespace {

const Disguised<std::string> kSocketServerUrl{"socketServerUrl"};

}  // namespace

void OlderSocketClient::Describe(Type<OlderSocketClient>& type) {
  type.Field("url", &OlderSocketClient::url);
}

void OlderSocketClient::SetScoketServerUrl(const std::string& host) {
  // Scheme and path are added here, so the field takes just the host and any port.
  kSocketServerUrl = "ws://" + host + "/socket.io/?EIO=4&transport=websocket";
}

void RemoteSocketEditing::Describe(Type<RemoteSocketEditing>& type) {
  using Self = RemoteSocketEditing;
  KORVAN_FIELD_LIST(type, input, text, socketComponet)
  type.Operation("SetServerUrl", &Self::SetServerUrl);
}

void RemoteSocketEditing::OnEnable() {
  if (socketComponet) text->SetText(Text::Escape(socketComponet->url));
}

void RemoteSocketEditing::SetServerUrl() { socketComponet->SetScoketServerUrl(input->GetText()); }

}  // namespace Korvan
