#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace squeeze {

class JuiceGameParticle;

// One fruit of the sorting board, from the board's pool. When it leaves the board it is squeezed: it
// squashes where it stands, its juice goes into the container of its colour, and its splash plays.
class JuiceGameFruit : public Component {
 public:
  static constexpr float kSqueezeSeconds = .3f;
  static constexpr int kGameTypeTutorial = 1, kGameTypeGame = 2;

  void SetFruitInfo(int iFruitType, int iSlotNum, const std::string& strFruit, const Vec3& vec3Position,
                    const Vec2& vec2Scale, int iDepth, Object& transformParent, bool bBackEffect);
  void SetGameType(int iGameType);
  // The highlight while picked, or the plain picture.
  void BackEffect(bool bCheck);
  // The squeeze of a game, which uses up fruit; and the lesson's, which does not.
  void ReturnStartPoint();
  void ReturnStartPointTutorial();
  // The end of the squash.
  void End();
  void ResetFruit(Object& transformParent);

  void SetAmount(int iAmount) {
    _iAmount = 2 * iAmount;
    _iDeleteFruitCount = iAmount;
  }
  void SetParentTransform(Object& parent) { Self().SetParent(parent); }
  void SetPosition(const Vec3& position) { Self().SetPosition(position); }
  void SetLocalPosition(const Vec3& position) { Self().SetLocalPosition(position); }
  void SetScale(const Vec2& scale) { Self().SetLocalScale(Vec3(scale, 1)); }
  void SetSlotNum(int iSlotNum) { _iSlotNum = iSlotNum; }
  void SetDepth(int iDepth) { _uiSprFruit->SetDepth(iDepth); }
  int GetDepth() const { return _uiSprFruit->Depth(); }
  void SetActive(bool bActive) { Self().SetActive(bActive); }
  int GetFruitType() const { return _iFruitsType; }

  int _iSlotNum = -1;
  int _iFruitsType = 0;
  int _iAmount = 2;
  int _iDeleteFruitCount = 1;
  std::string _strOri;
  std::string _strEffect;
  Ref<ui::Sprite> _uiSprFruit;
  Action<> _actionReturn;
  // The squash: on while it plays, and at its end it calls End.
  Ref<Tween> _animator;
  Ref<JuiceGameParticle> _scrParticle;
  Vec3 _vec3Test;

 private:
  void OnCreated() override;
  void Squeeze(bool bUseStock);
};

// A pooled fruit as it is first made: its picture and its squash.
void BuildFruit(Object& fruit);

}  // namespace squeeze
