#pragma once

#include "services/controller_network/pose_stream.h"

namespace Korvan {

// Beside a NetworkView, for something that is put somewhere now and then rather than walking: whoever drives
// the view streams where it is while it is active, and the others follow. A copy that is inactive shows with
// the first sample.
class NetworkLocationMonitor : public Component {
 public:
  // Moves it here at once.
  void SetPosition(Vec3 position) { Self().SetPosition(position); }
  // Where the driver last put it. A copy set here forgets what it was following, so that a move set both
  // ways doesn't glide back.
  void SetNetworkPosition(Vec3 position);
  Vec3 NetworkPosition() const { return networkPosition; }

  void OnCreate() override;
  void Update() override;

 private:
  Ref<NetworkView> view;
  Vec3 networkPosition{0};
  // Placed things hold still; a key a second brings a newcomer up to date.
  PoseStream poses{4};
};

}  // namespace Korvan
