/*
 * Spawns short-lived pictures in the world: items and icons that pop up and may fly off, and marks
 * that follow a character. AddEffectManager fills a table of builders, MakeFly and MakeMark build
 * from it under the manager, and the component on each effect then drives it. Effects are children
 * of the manager and not of the character, so they are moved by code and need their own end: a
 * timer, or for the anger mark its caller.
 */
#include "story/effects/effect_manager.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/render/sprite_catalog.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "shell/scene/game_loader.h"

namespace squeeze {
namespace {

// At 100 pixels to a unit, a 96 pixel item is 0.96 units wide and an 80 pixel mark 0.8.
constexpr float kPixelsPerUnit = 100;

bool IsSellGame() { return GameLoader::Loaded(); }

// A world canvas that faces the camera, with a picture on it.
Object& BuildPicture(Object& parent, const std::string& name, const std::string& picture, Vec2 size) {
  Object& object = parent.AddChild(name);
  object.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kPixelsPerUnit;
  Object& image = object.AddChild("image");
  ui::Sprite& sprite = image.Add<ui::Sprite>(picture);
  sprite.SetSize(size);
  // The picture takes no touches, so it does not get in the way of what lies behind it.
  sprite.SetTouchable(false);
  // Built hidden; MakeFly and MakeMark name and place it and switch it on.
  object.SetActive(false);
  return object;
}

Object& BuildFly(Object& parent) {
  // The picture's name is left empty here, since SetItem chooses it for each effect.
  Object& object = BuildPicture(parent, "EffectItemGet", "", Vec2(96));
  object.Add<squeeze::EffectItemGet>();
  // It pops up as it appears.
  object.FindChild("image")->Add<ScaleTween>(Vec3(0.2f), Vec3(1), 0.35f, Ease::OutBack);
  return object;
}

Object& BuildMark(Object& parent, const std::string& picture, bool bBob) {
  Object& object = BuildPicture(parent, "mark", picture, Vec2(80));
  object.Add<EffectElement>();
  // The bobbing mark swells to 1.2 and back for as long as it lives, which suits the anger mark
  // with no time limit; the others pop in once.
  if (bBob) {
    auto& bob =
        object.FindChild("image")->Add<ScaleTween>(Vec3(1), Vec3(1.2f, 1.2f, 1), 0.3f, Ease::InOutCubic);
    bob.loop = Tween::Loop::BackAndForth;
  } else {
    object.FindChild("image")->Add<ScaleTween>(Vec3(0.2f), Vec3(1), 0.3f, Ease::OutBack);
  }
  return object;
}

}  // namespace

// ---- A following mark

void EffectElement::SetEffectElement(Ref<Object> target, Vec3 vecFix, float fTime) {
  _transformTarget = std::move(target);
  _vecFix = vecFix;
  // A time of 0 sets no timer, so whoever asked for the mark has to remove it.
  if (fTime > 0) Self().DestroyAfter(fTime);
}

void EffectElement::Destroy() { Self().Destroy(); }

void EffectElement::OnLateUpdate() {
  // Done in the late update, so that the mark is placed after the character's ordinary update of
  // the frame. Once the target is gone the mark stays where it last was.
  if (_transformTarget) Self().SetPosition(_transformTarget->Position() + _vecFix);
}

// ---- A fly effect

bool EffectItemGet::SetItem(int iItemID, Vec3 vecTarget) {
  return SetItem(fmt::format("item/item_{}", iItemID), vecTarget);
}

bool EffectItemGet::SetIcon(const std::string& strIconName, Vec3 vecTarget) {
  return SetItem(fmt::format("item/{}", strIconName), vecTarget);
}

bool EffectItemGet::SetItem(const std::string& strPicture, Vec3 vecTarget) {
  const Ref<Object> image = Self().FindChild("image");
  // The picture is looked up before anything changes: an unknown name returns false with no
  // picture set and no flight started.
  if (!image || !SpriteCatalog::Get()->Find(strPicture)) return false;
  image->Get<ui::Sprite>().SetPicture(strPicture);
  if (IsSellGame()) Fly(vecTarget);
  return true;
}

void EffectItemGet::Destroy() { Self().Destroy(); }

void EffectItemGet::Fly(Vec3 vecTarget) {
  // The flight starts from where the effect stands at this moment, so it must be placed before
  // SetItem is called, as MakeFly does.
  auto& fly = Self().Add<PositionTween>(Self().LocalPosition(), vecTarget, kFlySeconds, Ease::OutQuart);
  // Added switched off, as it would otherwise begin at once. The callback holds a reference and
  // tests it, because the effect may be gone when the delay ends.
  fly.SetEnabled(false);
  Ref<PositionTween> later = &fly;
  CallAfter(kFlyDelay, [later] {
    if (later) later->SetEnabled(true);
  });
}

// ---- The manager

squeeze::EffectItemGet& EffectManager::MakeFly(const std::string& name, Vec3 vecCreate) {
  if (!_listEffect[kItemFly]) throw Fault("the item effect has no template");
  Object& object = _listEffect[kItemFly](Self());
  object.SetName(name);
  object.SetActive(true);
  object.SetPosition(vecCreate + kUp * squeeze::EffectItemGet::kRise);
  // Whether its picture loads or not, it goes after its time.
  object.DestroyAfter(squeeze::EffectItemGet::kLife);
  // The type is written with its namespace because, inside this class, the plain name means the
  // method EffectItemGet.
  return object.Get<squeeze::EffectItemGet>();
}

void EffectManager::EffectItemGet(int iItemID, Vec3 vecCreate, Vec3 vecTarget) {
  MakeFly("EffectItemGet", vecCreate).SetItem(iItemID, vecTarget);
}

void EffectManager::EffectIconGet(const std::string& strIconName, Vec3 vecCreate, Vec3 vecTarget) {
  MakeFly("EffectItemGet", vecCreate).SetIcon(strIconName, vecTarget);
}

Object& EffectManager::MakeMark(Template eTemplate, const std::string& name, Object& character) {
  if (!_listEffect[eTemplate]) throw Fault("the effect {} has no template", name);
  Object& object = _listEffect[eTemplate](Self());
  object.SetName(name);
  object.SetActive(true);
  // Only a first position: SetEffectElement gives the offset of 3 units that the late update then
  // keeps.
  object.SetPosition(character.Position() + kUp);
  return object;
}

Ref<Object> EffectManager::EffectAngry(Object& character) {
  Object& mark = MakeMark(kAngry, "EffectAngry", character);
  // The time of 0 means no timer; the returned reference is the caller's means to take the mark
  // down.
  mark.Get<EffectElement>().SetEffectElement(&character, kUp * kMarkHeight, 0);
  return &mark;
}

void EffectManager::EffectSuccess(Object& character) {
  MakeMark(kSuccess, "EffectSuccess", character)
      .Get<EffectElement>()
      .SetEffectElement(&character, kUp * kMarkHeight, kMarkSeconds);
}

void EffectManager::EffectFail(Object& character) {
  MakeMark(kFail, "EffectFail", character)
      .Get<EffectElement>()
      .SetEffectElement(&character, kUp * kMarkHeight, kMarkSeconds);
}

EffectManager& AddEffectManager(Object& managers) {
  EffectManager& manager = managers.AddChild("EffectManager").Add<EffectManager>();
  manager._listEffect[EffectManager::kItemFly] = BuildFly;
  manager._listEffect[EffectManager::kAngry] = [](Object& at) -> Object& {
    return BuildMark(at, "effects/mark_angry", true);
  };
  manager._listEffect[EffectManager::kSuccess] = [](Object& at) -> Object& {
    return BuildMark(at, "effects/mark_success", false);
  };
  manager._listEffect[EffectManager::kFail] = [](Object& at) -> Object& {
    return BuildMark(at, "effects/mark_fail", false);
  };
  return manager;
}

}  // namespace squeeze
