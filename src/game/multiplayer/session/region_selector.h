#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/shell/serialized_dictionary.h"

namespace Korvan {

class Text;

// Picks the region of the next connection, and so ends the present one.
class PhotonRegionSelector : public Component {
 public:
  static void Describe(Type<PhotonRegionSelector>& type);

  void OpenCloseRegionPanel() { regionPanel->SetActive(!regionPanel->ActiveSelf()); }
  void OnRegionPanelOpen();
  void ChangeRegion(const std::string& region);
  void UpdateRegionTxt();
  void DisconnectIfNotDisconnected();

  void OnEnable() override { UpdateRegionTxt(); }

 private:
  void Highlight(const std::string& region);

  // The buttons, by region code or "bestRegion".
  SerializedDictionary<std::string, Ref<Object>> regionObjectDict;
  Ref<Text> regionTxt;
  Ref<Object> regionPanel;
  Color chosenColor{0, 1, 0}, otherColor;
  bool alreadyUpdated = false;
};

}  // namespace Korvan
