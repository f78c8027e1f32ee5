#pragma once

#include <sys/mman.h>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

/// The game's managers last for a process, and a crash should cost one level at most, so games are played in children.
namespace sweep {

/// Objects that children forked afterwards share with this process. They last as long as it does.
template <typename T>
std::span<T> makeShared(std::size_t count)
{
    void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("Out of memory");
    std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
    return {static_cast<T*>(memory), count};
}

/// Runs the work in a child process, and returns its id. The child's standard error goes to a file in `logFolder`.
int startChild(const std::function<void()>& work, const std::string& logFolder);
/// Shows the last of what a child wrote to its standard error.
void showEndOfLog(int child, const std::string& logFolder);

struct EndedChild
{
    /// 0 when no child has ended.
    int id = 0;
    /// Empty if it finished its work.
    std::string mishap;
};

EndedChild findEndedChild();

/// Ends this process unless it calls again within a time that no game needs.
void showSignOfLife();

} // namespace sweep
