#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/core/tween.h"
#include "engine/render/texture.h"

namespace Korvan {

// A short film: a stage that its own camera shoots, whose objects move from key to key.
struct Movie : Asset {
  // What a key leaves out stays as it was.
  struct Key {
    float at = 0;
    std::optional<Vec3> position, rotation, scale;
    // Of a SpriteRenderer.
    std::optional<float> opacity;
    Ease ease = Ease::InOut;
    KORVAN_FIELDS(at, position, rotation, scale, opacity, ease)
  };

  Shared<Template> stage;
  // By the name of an object of the stage.
  OrderedMap<std::string, std::vector<Key>> tracks;
  Shared<AudioClip> sound;
  float seconds = 1;
  Vec2 size{1280, 720};
  KORVAN_FIELDS(stage, tracks, sound, seconds, size)
};

// Plays a Movie into a texture, with its sound on the object's AudioSource if there is one.
class MoviePlayer : public Component {
 public:
  static void Describe(Type<MoviePlayer>& type);

  // In the next frame the player is prepared, or has failed and raised `errorReceived`.
  void Prepare();
  bool IsPrepared() const { return static_cast<bool>(stage); }
  bool HasFailed() const { return failed; }
  // From the start. Does nothing unless prepared.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }
  // Null until prepared.
  Shared<RenderTexture> Picture() const { return picture; }

  // The Movie's resource name.
  std::string source;
  bool loop = false;
  Event<std::string> errorReceived;

 private:
  Routine PrepareSoon();
  void SetUpStage();
  void Update() override;
  void OnDestroy() override { Destroy(stage); }
  void Pose() const;

  Shared<Movie> movie;
  Shared<RenderTexture> picture;
  Ref<Object> stage;
  float time = 0;
  bool playing = false;
  bool failed = false;
};

}  // namespace Korvan
