#pragma once

#include <string>
#include <vector>

#include "services/controller_network/pose_stream.h"

namespace Korvan {

class Animator;

// Beside a NetworkView: whoever drives the view, which for a zombie of the scene is the master, streams the
// object's position and heading and some of its animator's parameters, and the others follow smoothly. Health
// and triggers do not travel.
//
//   FigureSync: {animator: ., floats: [moveZ], bools: [alert]}
class FigureSync : public Component {
 public:
  static void Describe(Type<FigureSync>& type);

  void AfterLoad() override;
  void Wake() override;
  void Update() override;

 private:
  Snapshot Capture() const;
  void Show(const Snapshot& snapshot);

  Ref<Animator> animator;
  // At most 6 and 32.
  std::vector<std::string> floats, bools;

  Ref<NetworkView> view;
  // A shambling heading needs no finer steps.
  PoseStream poses{10, 0, 1};
};

}  // namespace Korvan
