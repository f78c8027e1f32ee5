#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace tarv {

/// A kind of ad view or result. The Java layer may know more kinds than are named here.
enum class AdType
{
    Banner = 1,
    Reward = 5,
};

/// One command of `JniAdAbout`.
struct AdHandleInfo
{
    enum class Kind
    {
        Show = 0,
        Hide = 1,
        RewardResult = 3,
        Exit = 4,
    };

    /// For a rewarded result: 1 when the video was watched, else -1.
    int value = 0;
    AdType type{};
    Kind kind{};
    void* data = nullptr;
    int id = 0;
};

/// The commands that wait for the engine's thread, oldest first. Any thread may add one.
class AdCommandQueue
{
public:
    /// Gives the command the next id, and returns that.
    int push(AdHandleInfo command);
    std::optional<AdHandleInfo> pop();

private:
    std::mutex m_cLock;
    std::deque<AdHandleInfo> m_vCommands;
    int m_nNextId = 1;
};

} // namespace tarv
