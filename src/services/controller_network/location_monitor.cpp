/*
 * Streams an object's position from the client that drives its view and moves the other copies
 * after it, keeping `networkPosition` current on both sides.
 */
#include "services/controller_network/location_monitor.h"

namespace Korvan {

void NetworkLocationMonitor::OnCreate() {
  view = Get<NetworkView>();
  networkPosition = Self().Position();
  view->sampled.Add(this, [this](const NetworkView::Sample& sample) {
    // Stored before the object is activated, so that Update has a pose to play from its first run
    // on.
    poses.Receive(sample);
    if (!Self().ActiveSelf()) Self().SetActive(true);
  });
}

void NetworkLocationMonitor::SetNetworkPosition(Vec3 position) {
  networkPosition = position;
  if (!view->IsMine()) poses.Reset();
}

void NetworkLocationMonitor::Update() {
  if (!Rooms::InRoom()) return;
  if (view->IsMine()) {
    poses.Reset();
    networkPosition = Self().Position();
    if (poses.IsDue()) poses.Send(*view, Snapshot{networkPosition});
  } else if (const auto snapshot = poses.Play()) {
    networkPosition = snapshot->position;
    if (Self().Position() != networkPosition) Self().SetPosition(networkPosition);
  }
}

}  // namespace Korvan
