/*
 * Puts the input in place of a table and has its different readers go through it: the config
 * reader in three formats, the tasks, the language texts and the shop. Each file must be replaced
 * before its reader runs.
 */
#include "board/data/GameData.h"
#include "core/config/Config.h"
#include "fuzz/Rig.h"
#include "fuzz/Target.h"
#include "platform/store/ShopInfo.h"
#include "progress/tasks/TaskManager.h"

using namespace tarv;

namespace fuzz {
namespace {

/// The one table whose cells have a grammar of their own.
constexpr const char* kFile = "text/task.txt";

void readEveryCell(const ConfigFile& file)
{
    for (const auto& [name, table] : file.getAllTables()) {
        // Every cell is read as all three types, whatever its column is meant to hold.
        for (const auto& [field, text] : table->iteratorField()) {
            table->getInt(field);
            table->getFloat(field);
            table->getBool(field);
        }
    }
}

void dealTasks()
{
    TaskManager& tasks = *TaskManager::getInstance();
    tasks.init();
    for (const int slot : {TaskManager::GeneralSlot, TaskManager::ExtraSlot}) {
        // Writes the task as JSON and reads it back into itself, so both directions run on the
        // values from the table.
        if (TaskInfo* task = tasks.creatTask(slot, 0))
            task->setTaskInfo(task->toJsonString());
    }
    tasks.updata(60);
}

void readTable(Rig& rig, const std::string& input)
{
    rig.replaceFile(kFile, input);
    // The parity of the input's size sets the flag, so both values get tried and the same input
    // always repeats the same case.
    for (const auto type : {Config::CONFIG_TYPE_EXCEL, Config::CONFIG_TYPE_CSV, Config::CONFIG_TYPE_OTHER})
        readEveryCell(*Config().openConfigFile(kFile, input.size() % 2 == 0, type, ","));
    dealTasks();

    GameData::getInstance()->setLanguage(kFile);
    GameData::getInstance()->getText("play");
    GameData::getInstance()->getReviseHeight();

    rig.replaceFile("ShopInfo.spinfo", input);
    ShopInfo::initShopInfoWithWin32();
}

const Target table("table", readTable);

} // namespace
} // namespace fuzz
