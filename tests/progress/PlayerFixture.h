#pragma once

#include "core/text/JsonText.h"
#include "core/time/MyTime.h"
#include "engine/base/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "platform/JniAbout.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "support/RecordingJava.h"
#include "support/TemporaryContent.h"

#include <gmock/gmock.h>

/// A device with nothing stored on it, a clock that stands at noon on 15 March 2027, and no screens.
class PlayerFixture : public testing::Test
{
protected:
    static constexpr long long Hour = 3'600'000;
    static constexpr long long Day = 24 * Hour;

    PlayerFixture()
    {
        engine::Clock::setSource([this] { return now; });
        engine::Files::setWritableDirectory(content.path("data"));
        tarv::JniAbout::getInstance()->initAsynTimeHandle(true, 0);
    }
    ~PlayerFixture() override { engine::Clock::setSource(nullptr); }

    static UserData& player() { return *UserData::getInstance(); }
    static TaskManager& tasks() { return *TaskManager::getInstance(); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

    /// Who the Java layer says is signed in from now on; nobody for an empty id.
    void signIn(const std::string& userId) { java.results["getCommonInfo"] = R"({"userid": ")" + userId + "\"}"; }

    static void reload()
    {
        player().initUserdataInfo();
        player().loadData();
    }

    void saveAndReturnAfter(long long milliseconds)
    {
        player().savaData();
        now += milliseconds;
        reload();
    }

    static bool loadDocument(const std::string& text)
    {
        player().initUserdataInfo();
        return player().setDataWithJson(text);
    }

    static Json::Value document() { return tarv::parseJsonObject(player().getJsonData()).value(); }

    /// Rows have the columns id, c, ct, n, rt, rc, star and t, with blanks between them.
    void useTasks(std::string rows)
    {
        rows = "id c ct n rt rc star t\n" + rows;
        std::ranges::replace(rows, ' ', '\t');
        content.write("text/task.txt", rows);
        tasks().init();
    }

    long long now = tarv::MyTime(2027, 3, 15, 12, 0, 0, 0).toTimestamp();
    TemporaryContent content;
    RecordingJava& java = RecordingJava::install();
};
