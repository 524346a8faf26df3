/*
 * Plays an AnimatorController on one figure. The Playback holds the parameter values and a
 * LayerPlayer for each layer; it is built when first needed and thrown away to start afresh.
 * Advance runs the layers in order over the rest pose, shows the result through the Skeleton and
 * only then sends the messages the clips gave off. AdvanceAll does this for the listed animators
 * that are active and enabled.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/layer_player.h"
#include "engine/animation/skeleton.h"
#include "engine/core/fault.h"

namespace Korvan {
namespace {

// Every animator that has been enabled and still lives.
std::vector<Ref<Animator>> animators;

}  // namespace

struct Animator::Playback {
  // In the order of the controller's parameters, so that IndexOf gives the place in here.
  std::vector<float> values;
  std::vector<LayerPlayer> layers;
  // Views of names that the controller's clips own, so they must not outlive the clips.
  std::vector<std::string_view> messages;
  int sideways = AnimatorController::kNone, forward = sideways, aimPitch = sideways, aimYaw = sideways;

  float Value(int parameter) const { return parameter == AnimatorController::kNone ? 0 : values[parameter]; }
};

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller).Field("rig", &Animator::rig);
  type.Field("parameters", &Animator::parameters).Field("speed", &Animator::speed);
  type.Field("headStart", &Animator::headStart).Field("outOfStep", &Animator::outOfStep);
  type.Operation("PoseForPicture", &Animator::PoseForPicture);
}

// The constructor and destructor are defined here because the unique_ptrs need Playback and
// Skeleton to be complete types.
Animator::Animator() = default;
Animator::~Animator() = default;

// Building on demand lets values be set or read before the first Advance. Without a controller the
// Playback stays empty, so Play finds no state and CurrentClipName returns "".
Animator::Playback& Animator::Playing() const {
  if (playback) return *playback;
  playback = std::make_unique<Playback>();
  if (!controller) return *playback;

  for (const auto& [name, value] : controller->parameters) {
    // An authored value wins over the controller's default; an authored name that the controller
    // lacks is never looked up.
    const float* authored = parameters.Find(name);
    playback->values.push_back(authored ? *authored : value);
  }
  // Multiples of the golden ratio spread evenly without drawing on the game's random numbers.
  const float loopStart = outOfStep ? std::fmod(static_cast<float>(Id() % 1021) * 0.618034f, 1.f) : 0;
  for (const auto& layer : controller->layers) playback->layers.emplace_back(layer, loopStart);
  playback->messages.reserve(4);
  playback->sideways = controller->IndexOf(controller->sideways);
  playback->forward = controller->IndexOf(controller->forward);
  playback->aimPitch = controller->IndexOf("aimPitch");
  playback->aimYaw = controller->IndexOf("aimYaw");
  return *playback;
}

void Animator::SetFloat(std::string_view name, float value) {
  // Values also come from peers.
  if (!controller || !std::isfinite(value)) return;
  const int index = controller->IndexOf(name);
  if (index != AnimatorController::kNone) Playing().values[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  return controller ? Playing().Value(controller->IndexOf(name)) : 0;
}

bool Animator::Play(std::string_view state) {
  // Stops at the first layer that has the state, so a state of the same name on a later layer is
  // not started.
  return std::ranges::any_of(Playing().layers, [&](LayerPlayer& layer) { return layer.Play(state); });
}

std::string_view Animator::CurrentClipName(int layer) const {
  const auto& layers = Playing().layers;
  return layer >= 0 && layer < std::ssize(layers) ? layers[layer].StateName() : std::string_view();
}

void Animator::SetController(Shared<AnimatorController> value) {
  // The playback points into the old controller's states and names, so it goes first. The skeleton
  // stays, as it depends on the rig.
  playback.reset();
  controller = std::move(value);
}

void Animator::OnEnable() {
  // An animator can be enabled many times but must be listed once, or it would advance twice a
  // frame.
  if (!std::exchange(listed, true)) animators.emplace_back(this);
  // Poses the figure at once. The head start is used up here, so enabling it again adds no time.
  Advance(std::exchange(headStart, 0));
}

void Animator::PoseForPicture() {
  playback.reset();
  Advance(headStart);
}

void Animator::OnDisable() {
  // Switching off the component alone keeps the playback, which then resumes where it was.
  if (!Self().IsActive()) playback.reset();
}

void Animator::Advance(float seconds) {
  if (!controller) return;
  if (!skeleton) skeleton = std::make_unique<Skeleton>(rig, Self());
  Playback& now = Playing();
  const LayerPlayer::Input input{now.values, {now.Value(now.sideways), now.Value(now.forward)}};
  // Starting from rest each time brings back joints that no clip moves any more.
  Pose pose = skeleton->Rest();
  for (LayerPlayer& layer : now.layers) {
    layer.Advance(seconds, input, now.messages);
    layer.Apply(pose);
  }
  // Clears the triggers, which are the last values, once every layer has seen them. With five
  // parameters of which two are triggers, places 3 and 4 become 0.
  std::fill(now.values.end() - std::ssize(controller->triggers), now.values.end(), 0.f);

  // Without a weight from the clips the aim is the identity rotation, whatever the parameters say.
  const Quat aim =
      pose.aim > 0 ? Euler({now.Value(now.aimPitch), now.Value(now.aimYaw), 0}) : Quat(1, 0, 0, 0);
  skeleton->Show(pose, {aim, lookAtPosition, lookAtWeight});
  if (!now.messages.empty()) SendMessages();
}

// A receiver may swap the controller or destroy the figure.
void Animator::SendMessages() {
  // `alive` turns false if a receiver destroys this animator, and `ownerOfNames` keeps the names
  // behind the views alive if one swaps the controller.
  const Ref<Animator> alive = this;
  const Shared<AnimatorController> ownerOfNames = controller;
  while (alive && playback && !playback->messages.empty()) {
    const std::string_view message = playback->messages.front();
    // Removed before it is sent, so that a receiver who calls Advance doesn't send it a second
    // time.
    playback->messages.erase(playback->messages.begin());
    // Fetched before sending, since afterwards the object itself may be gone. The parent gets the
    // message only if the object's own Send returns false.
    const Ref<Object> parent = Self().Parent();
    if (!Self().Send(message) && parent) parent->Send(message);
  }
}

void Animator::AdvanceAll() {
  std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
  // By index, since a message may bring new figures.
  for (std::size_t i = 0; i < animators.size(); ++i) {
    // A copy, because a new figure may make the list reallocate during the call.
    const Ref<Animator> animator = animators[i];
    if (!animator || !animator->IsActiveAndEnabled()) continue;
    Faults::Guard(animator, [&] { animator->Advance(Time::Delta() * animator->speed); });
  }
}

}  // namespace Korvan
