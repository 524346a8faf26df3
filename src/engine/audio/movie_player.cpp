/*
 * Builds a movie's stage one frame after Prepare, then moves the stage's objects along their
 * tracks while its camera draws into a texture. Play, Update and Pose share `time`: Play sets it
 * to 0, Update adds real time, and Pose reads each track at that moment. The stage doubles as the
 * sign of being prepared, so Play does nothing without it.
 */
#include "engine/audio/movie_player.h"

#include "engine/content/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Korvan {
namespace {

// Between the keys around `time` that give this property; nothing when none does.
template <class T>
std::optional<T> Sample(const std::vector<Movie::Key>& keys, std::optional<T> Movie::Key::* property,
                        float time) {
  // Relies on the keys standing in order of `at`. With keys at 1 s and 3 s that hold 0 and 10,
  // time 2 lies halfway and goes through the later key's ease. Before 1 s the result is 0, after 3
  // s it is 10.
  const Movie::Key* previous = nullptr;
  for (const Movie::Key& key : keys) {
    if (!(key.*property)) continue;
    if (key.at > time) {
      if (!previous) return key.*property;
      const float t = Eased(key.ease, InverseLerp(previous->at, key.at, time));
      return glm::mix(*(previous->*property), *(key.*property), t);
    }
    previous = &key;
  }
  return previous ? previous->*property : std::nullopt;
}

}  // namespace

void MoviePlayer::Describe(Type<MoviePlayer>& type) {
  type.Field("source", &MoviePlayer::source)
      .Field("loop", &MoviePlayer::loop)
      .Field("errorReceived", &MoviePlayer::errorReceived);
}

void MoviePlayer::Prepare() {
  failed = false;
  RunTask(PrepareSoon());
}

Routine MoviePlayer::PrepareSoon() {
  co_await NextFrame();
  try {
    if (!stage) SetUpStage();
  } catch (const std::exception& error) {
    // The stage may already stand when a track turns out to be wrong, and IsPrepared would then
    // say yes.
    DestroyNow(stage);
    failed = true;
    Log::Error("The clip \"{}\" cannot be played: {}", source, error.what());
    errorReceived(error.what());
  }
}

void MoviePlayer::SetUpStage() {
  movie = Resources::Require<Movie>(source);
  stage = Instantiate(movie->stage);
  // Pose dereferences each of these lookups, so a wrong name has to be caught before it runs.
  for (const auto& [name, keys] : movie->tracks) {
    if (!stage->FindDescendant(name)) throw DataError("the stage has no \"" + name + '"');
  }
  auto target = std::make_shared<RenderTexture>();
  target->size = movie->size;
  stage->GetInChildren<Camera>()->target = target;
  picture = std::move(target);
  Pose();
}

void MoviePlayer::Play() {
  if (!stage) return;
  time = 0;
  playing = true;
  if (const Ref<AudioSource> speaker = Get<AudioSource>()) {
    speaker->clip = movie->sound;
    speaker->Play();
  }
}

void MoviePlayer::Stop() {
  playing = false;
  if (const Ref<AudioSource> speaker = Get<AudioSource>()) speaker->Stop();
}

void MoviePlayer::Update() {
  if (!playing) return;
  time += Time::UnscaledDelta();
  Pose();
  // The pose comes first, so a film that ends here still shows its final moment.
  if (time < movie->seconds) return;
  playing = false;
  if (loop) Play();
}

void MoviePlayer::Pose() const {
  for (const auto& [name, keys] : movie->tracks) {
    Object& object = *stage->FindDescendant(name);
    if (const auto position = Sample(keys, &Movie::Key::position, time)) object.SetLocalPosition(*position);
    if (const auto angles = Sample(keys, &Movie::Key::rotation, time))
      object.SetLocalRotation(Euler(*angles));
    if (const auto scale = Sample(keys, &Movie::Key::scale, time)) object.SetLocalScale(*scale);
    if (const auto opacity = Sample(keys, &Movie::Key::opacity, time))
      object.Get<SpriteRenderer>()->color.a = *opacity;
  }
}

}  // namespace Korvan
