/*
 * Gives a pooled fruit its look and carries it from the board through its squash and back to rest.
 * SetGameType binds _actionReturn to a squeeze with or without stock use, so the board can call it
 * without knowing which. Squeeze hands over the juice at once and starts the tween, whose finish
 * runs End, where the splash plays and the fruit goes inactive.
 */
#include "stands/juice/juice_game_fruit.h"

#include <fmt/format.h>

#include "stands/juice/juice_game_ingredient_manager.h"
#include "stands/juice/juice_game_juice_machine_top_manager.h"
#include "stands/juice/juice_game_particle_manager.h"
#include "stands/juice/juice_motion.h"

namespace squeeze {

void JuiceGameFruit::OnCreated() {
  _uiSprFruit = Self().Find<ui::Sprite>();
  _animator = Self().Find<SqueezeTween>();
  if (_animator) _animator->onFinished = {this, &JuiceGameFruit::End};
}

void JuiceGameFruit::SetFruitInfo(int iFruitType, int iSlotNum, const std::string& strFruit,
                                  const Vec3& vec3Position, const Vec2& vec2Scale, int iDepth,
                                  Object& transformParent, bool bBackEffect) {
  _iFruitsType = iFruitType;
  _iSlotNum = iSlotNum;
  _strOri = strFruit;
  _strEffect = fmt::format("{}_00", strFruit);
  Self().SetParent(transformParent);
  Self().SetLocalPosition(vec3Position);
  SetScale(vec2Scale);
  _uiSprFruit->SetAlpha(1);
  SetDepth(iDepth);
  // The splash for this colour is fetched as the fruit is dealt and held stopped until End plays
  // it.
  if (JuiceGameParticleManager::_this) {
    _scrParticle = JuiceGameParticleManager::_this->GetParticle(
        JuiceGameParticleManager::PARTICLE::FRUIT_BOOM, iFruitType);
    if (_scrParticle) _scrParticle->StopAction({});
  }
  BackEffect(bBackEffect);
}

void JuiceGameFruit::SetGameType(int iGameType) {
  if (iGameType == kGameTypeGame) _actionReturn = {this, &JuiceGameFruit::ReturnStartPoint};
  if (iGameType == kGameTypeTutorial) _actionReturn = {this, &JuiceGameFruit::ReturnStartPointTutorial};
}

void JuiceGameFruit::BackEffect(bool bCheck) { _uiSprFruit->SetPicture(bCheck ? _strEffect : _strOri); }

void JuiceGameFruit::ReturnStartPoint() { Squeeze(true); }
void JuiceGameFruit::ReturnStartPointTutorial() { Squeeze(false); }

// Works with the numbers SetAmount left: an amount of 2 takes two fruit from the stand and adds 4
// juice.
void JuiceGameFruit::Squeeze(bool bUseStock) {
  _vec3Test = Self().Position();
  if (bUseStock && JuiceGameIngredientManager::_this) {
    JuiceGameIngredientManager::_this->DeleteAllFruitsCount(_iDeleteFruitCount);
  }
  if (JuiceGameJuiceMachineTopManager::_this) {
    JuiceGameJuiceMachineTopManager::_this->AddJuice(_iFruitsType, _iAmount);
  }
  if (_scrParticle) _scrParticle->SetPos(_vec3Test);
  if (_animator) {
    _animator->Reset();
    _animator->SetEnabled(true);
  }
}

void JuiceGameFruit::End() {
  // The splash plays where Squeeze put it. The reference is then dropped, so a second End plays
  // nothing.
  if (_scrParticle) _scrParticle->PlayParticle();
  _scrParticle = {};
  if (const Ref<Object> parent = Self().Parent()) Self().SetPosition(parent->Position());
  Self().SetActive(false);
  if (_animator) _animator->SetEnabled(false);
}

void JuiceGameFruit::ResetFruit(Object& transformParent) {
  Self().SetParent(transformParent);
  Self().SetPosition(transformParent.Position());
  Self().SetActive(false);
  // A fruit taken back in mid-squash must not go on to End, so its tween is turned off.
  if (_animator) _animator->SetEnabled(false);
}

void BuildFruit(Object& fruit) {
  // The sprite and the tween go on before the fruit component, whose OnCreated looks them up.
  auto& sprite = fruit.Add<ui::Sprite>();
  sprite.SetSize({84, 84});
  SqueezeTween& squash = fruit.Add<SqueezeTween>(JuiceGameFruit::kSqueezeSeconds);
  squash.SetEnabled(false);
  fruit.Add<JuiceGameFruit>();
}

}  // namespace squeeze
