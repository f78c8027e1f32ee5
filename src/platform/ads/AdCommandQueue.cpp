/*
 * Numbers commands and hands them out in order, under one lock.
 */
#include "platform/ads/AdCommandQueue.h"

namespace tarv {
namespace {

constexpr int kLastId = 100000;

} // namespace

int AdCommandQueue::push(AdHandleInfo command)
{
    const std::lock_guard lock(m_cLock);
    command.id = m_nNextId++;
    m_vCommands.push_back(command);
    return command.id;
}

std::optional<AdHandleInfo> AdCommandQueue::pop()
{
    const std::lock_guard lock(m_cLock);
    // After id 100000 the counter stands at 100001, so the next pop resets it to 1, even when the
    // queue is empty.
    if (m_nNextId > kLastId)
        m_nNextId = 1;
    if (m_vCommands.empty())
        return std::nullopt;

    const AdHandleInfo command = m_vCommands.front();
    m_vCommands.pop_front();
    return command;
}

} // namespace tarv
