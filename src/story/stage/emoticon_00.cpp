/*
 * Shows one picture at a time in a bubble over its parent object. AddEmoticonBubble builds
 * everything switched off, Enable switches on the bubble with the picture asked for and replays
 * its pop, and Disable hides it all again. The number being shown is read back from the objects'
 * active flags and kept nowhere else.
 */
#include "story/stage/emoticon_00.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/ui/sprite.h"

namespace squeeze {

void emoticon_00::Enable(int iEmoticonIndex) {
  if (_goEmoticon) _goEmoticon->SetActive(true);
  for (size_t i = 0; i < _listEmoticon.size(); ++i)
    if (_listEmoticon[i]) _listEmoticon[i]->SetActive(static_cast<int>(i) == iEmoticonIndex);
  // The pictures are already switched at this point, so a picture without a tween still shows,
  // just without its pop.
  if (iEmoticonIndex < 0 || iEmoticonIndex >= static_cast<int>(_listEmoticonTween.size())) return;
  if (Tween* tween = _listEmoticonTween[iEmoticonIndex].Get()) {
    tween->SetEnabled(true);
    tween->Restart();
  }
}

void emoticon_00::Disable() {
  for (const Ref<Object>& emoticon : _listEmoticon)
    if (emoticon) emoticon->SetActive(false);
  if (_goEmoticon) _goEmoticon->SetActive(false);
}

int emoticon_00::GetEmoticonIndex() const {
  if (!_goEmoticon || !_goEmoticon->IsActive()) return -1;
  for (size_t i = 0; i < _listEmoticon.size(); ++i)
    if (_listEmoticon[i] && _listEmoticon[i]->IsActive()) return static_cast<int>(i);
  return -1;
}

emoticon_00& AddEmoticonBubble(Object& parent) {
  Object& object = parent.AddChild("emoticon");
  emoticon_00& bubble = object.Add<emoticon_00>();
  Object& shown = object.AddChild("bubble", {0, 70, 0});
  ui::Sprite& back = shown.Add<ui::Sprite>("story/emoticon_bubble");
  back.MakeNaturalSize();
  bubble._goEmoticon = shown;
  for (int i = 0; i < emoticon_00::kEmoticonCount; ++i) {
    Object& picture = shown.AddChild(fmt::format("emoticon{}", i), {0, 8, 0});
    ui::Sprite& sprite = picture.Add<ui::Sprite>(fmt::format("story/emoticon_{:02}", i));
    sprite.MakeNaturalSize();
    sprite.SetDepth(1);
    // Each one pops a little as it shows.
    ScaleTween& pop = picture.Add<ScaleTween>(Vec3(0.4f), Vec3(1), 0.35f, Ease::OutBack);
    // Off until Enable switches it on and restarts it, which makes the pop play from its beginning
    // at each showing.
    pop.SetEnabled(false);
    bubble._listEmoticon.push_back(picture);
    bubble._listEmoticonTween.push_back(pop);
    picture.SetActive(false);
  }
  shown.SetActive(false);
  return bubble;
}

}  // namespace squeeze
