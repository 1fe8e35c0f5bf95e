#include "story/library/library_list_00.h"

#include "engine/ui/label.h"
#include "field/services/building_function_base.h"
#include "field/services/service_tables.h"
#include "field/services/service_test.h"
#include "shell/popups/popup_tween.h"

namespace squeeze {
namespace {

class LibraryTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    screen =
        &services->_listBuildingFunction[service::kSlot1]->_goBuildingFunctionPopup->Get<library_list_00>();
  }
  void Open() {
    services->ButtonBuildingUI(service::kSlot1, 0, nullptr);
    Wait(1);
  }
  // The rows shown: each book's index and whether it carries the new mark.
  std::vector<std::pair<int, bool>> Rows() const {
    std::vector<std::pair<int, bool>> rows;
    for (const Ref<Object>& object : screen->_listInstantiate) {
      const library_list_scroll& row = object->Get<library_list_scroll>();
      rows.emplace_back(row._infodata._libraryinfo._iIndex, row._goNew->IsActive());
    }
    return rows;
  }

  // Marked as the content build writes them.
  LibraryInfoManager books{List<LibraryInfo>{
      {1, "first", "<rFirst<> book", "<dRead me", true},
      {2, "second", "<dSecond book", "<dLocked", true},
      {3, "third", "<dThird book", "<dThe <rthird<> text", true},
  }};
  library_list_00* screen = nullptr;
};

TEST_F(LibraryTest, TheListShowsTheBooksFoundInSavedOrderAndReadingOneClearsItsMark) {
  // Book 9 has no row in the table; book 2 is not found yet.
  data->GetGameData()._listLibrary = {{3, 1}, {2, 0}, {9, 1}, {1, 2}};
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{3, true}, {1, false}}));
  EXPECT_EQ(screen->_listInstantiate[1]->Get<library_list_scroll>()._labelTitle->Text(), "First book");

  screen->_listInstantiate[0]->Get<library_list_scroll>().Button();
  Wait(1);
  EXPECT_EQ(data->GetGameData()._listLibrary[0]._iState, 2);
  EXPECT_EQ(Rows()[0], (std::pair<int, bool>{3, false}));
  const library_book_pop_00& book = *screen->_scr_library_book_pop_00;
  EXPECT_TRUE(book._goPopup->IsShown());
  EXPECT_EQ(book._labelText->Text(), "The third text");

  // The back key closes the book, then the list and the service.
  BackManager::_this->PlayAction();
  Wait(1);
  EXPECT_FALSE(book._goPopup->IsShown());
  BackManager::_this->PlayAction();
  Wait(1);
  EXPECT_FALSE(screen->Self().IsActive());
  ExpectClosed();

  Open();
  EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{3, false}, {1, false}}));
}

}  // namespace
}  // namespace squeeze
