#include <csignal>
#include <random>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/combined_save.h"
#include "core/save/save_test.h"

namespace squeeze {
namespace {

TEST_F(SaveTest, AGameKilledWhileSavingStartsAgainWithAWholeSave) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
  int last = 0;
  for (int round = 1; round <= 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves over and over, each set with more gold than the one before, until it is killed.
      for (int gold = round * 100000;; ++gold) {
        data->SetGold(gold);
        if (!data->WriteSaveSet()) _exit(1);
      }
    }
    usleep(std::uniform_int_distribution(500, 20000)(dice));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

    // What the next start finds.
    SaveFiles::FinishInterruptedSave();
    const Json set = CombinedSave::Unmasked(CombinedSave::GetGameDataToJson());
    EXPECT_EQ(set.size(), SaveFiles::kGameFiles.size()) << round;
    for (const std::string& name : SaveSetNames()) {
      EXPECT_TRUE(ReadJson(ReadFile(SaveFiles::PathOf(name)).value_or(""))) << name << " in round " << round;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Get())) {
      EXPECT_FALSE(entry.path().extension() == ".tmp" || entry.path().extension() == ".old") << entry.path();
    }
    ASSERT_TRUE(set.contains("save0"));
    const int gold = set["save0"]["_iGold"].get<int>();
    EXPECT_GE(gold, last) << round;
    last = gold;
  }
}

}  // namespace
}  // namespace squeeze
