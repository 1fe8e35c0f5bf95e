#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

// A mark that follows a character from above, for a while or until its caller removes it.
class EffectElement : public Component {
 public:
  Ref<Object> _transformTarget;
  Vec3 _vecFix{0};

  // Follows the target at the offset; with a time above 0 it removes itself after that many seconds.
  void SetEffectElement(Ref<Object> target, Vec3 vecFix, float fTime);
  void Destroy();

 private:
  void OnLateUpdate() override;
};

// An item or an icon that rises over a point and, during a selling game, flies to its target.
class EffectItemGet : public Component {
 public:
  static constexpr float kRise = 3;
  static constexpr float kFlyDelay = 2, kFlySeconds = 1, kLife = 3;

  // The picture on the effect, or false when there is no such picture.
  bool SetItem(int iItemID, Vec3 vecTarget);
  bool SetIcon(const std::string& strIconName, Vec3 vecTarget);
  bool SetItem(const std::string& strPicture, Vec3 vecTarget);
  void Destroy();

 private:
  void Fly(Vec3 vecTarget);
};

// The short effects of the island's world: flying items and icons, and the anger, success and fail marks
// over the islanders' heads.
class EffectManager : public Component {
 public:
  static inline Ref<EffectManager> _this;
  enum Template { kItemFly, kAngry, kSuccess, kFail, kTemplates };
  static constexpr float kMarkSeconds = 2;
  static constexpr float kMarkHeight = 3;

  // Builds each template under the object given.
  std::array<std::function<Object&(Object&)>, kTemplates> _listEffect;

  void EffectItemGet(int iItemID, Vec3 vecCreate, Vec3 vecTarget);
  void EffectIconGet(const std::string& strIconName, Vec3 vecCreate, Vec3 vecTarget);
  // The anger mark over the character; the caller removes it.
  Ref<Object> EffectAngry(Object& character);
  void EffectSuccess(Object& character);
  void EffectFail(Object& character);

 private:
  void OnCreated() override { _this = this; }
  squeeze::EffectItemGet& MakeFly(const std::string& name, Vec3 vecCreate);
  Object& MakeMark(Template eTemplate, const std::string& name, Object& character);
};

// The manager and its four templates: pictures on small world canvases that face the camera.
EffectManager& AddEffectManager(Object& managers);

}  // namespace squeeze
