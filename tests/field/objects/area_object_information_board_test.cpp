/*
 * Tests an information board: its texts come from its table row, and its button follows the avatar
 * in and out of the trigger around it. AddBoard spawns a board with a given index and steps a
 * frame, after which the texts or the fault can be read. The tests then move characters by
 * position and let physics frames pass before looking at the button.
 */
#include "field/objects/area_object_information_board.h"

#include "core/tables/excel_data_manager.h"
#include "core/tables/island_service_tables.h"
#include "engine/physics/collider.h"
#include "field/area/island_test.h"
#include "field/characters/character_player.h"

namespace squeeze {
namespace {

class BoardTest : public IslandTest {
 protected:
  AreaObjectInformationBoard& AddBoard(int index) {
    Object& object = Root().Spawn("board", [index](Object& built) {
      AreaObjectInformationBoard& board = built.Add<AreaObjectInformationBoard>();
      board._iInformationBoardIndex = index;
      board._goButton = &built.AddChild("button");
      built.Add<BoxCollider>(Vec3(4)).SetTrigger(true);
    });
    Step();
    return object.Get<AreaObjectInformationBoard>();
  }

  ExcelDataManager texts{Language::English};
  InformationBoardInfoManager boards{Language::English};
};

// The islander enters first and alone, so a button that answered to any collider would show before
// the avatar arrives.
TEST_F(BoardTest, TheButtonShowsForTheAvatarAlone) {
  AreaObjectInformationBoard& board = AddBoard(boards.Rows().front()._iInformationBoardIndex);
  EXPECT_THAT(board._listEvent,
              testing::Contains(testing::HasSubstr(boards.Rows().front()._strInformationBoardText)));
  Object& islander = Root().AddChild("12.Islander", {20, 0, 0});
  islander.Add<SphereCollider>();
  Object& avatar = Root().AddChild(CharacterPlayer::kObjectName, {20, 0, 0});
  avatar.Add<SphereCollider>();

  islander.SetPosition({0, 0, 0});
  Wait(0.6f);
  EXPECT_FALSE(board._goButton->IsActive());
  avatar.SetPosition({0, 0, 1});
  Wait(0.6f);
  EXPECT_TRUE(board._goButton->IsActive());

  // Hidden around the avatar's own actions, and back while it still stands here.
  board.ButtonSetActive(false);
  EXPECT_FALSE(board._goButton->IsActive());
  board.ButtonSetActive(true);
  EXPECT_TRUE(board._goButton->IsActive());

  avatar.SetPosition({20, 0, 0});
  Step(3);
  EXPECT_FALSE(board._goButton->IsActive());
  EXPECT_FALSE(board.IsAvatarHere());
  // Asking for the button is not enough once the avatar has left: it shows only while the avatar
  // is here.
  board.ButtonSetActive(true);
  EXPECT_FALSE(board._goButton->IsActive());
}

TEST_F(BoardTest, ABoardWithoutARowIsAMistake) {
  AddBoard(205999999);
  // ElementsAre demands exactly one fault, and it must name the missing index.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("205999999")));
}

}  // namespace
}  // namespace squeeze
