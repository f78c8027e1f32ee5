/*
 * Hands play requests to the Java player and asks it in each update whether the video has ended,
 * until it answers 1.
 */
#include "framework/layers/AudioViewLayer.h"

#include "engine/java/JavaClass.h"

using namespace engine;

namespace tarv {
namespace {

constexpr JavaClass kPlayVideo("com/tarv/view/PlayVideo");

} // namespace

AudioViewLayer::~AudioViewLayer()
{
    kPlayVideo.callOnInstance("skipVideo");
}

bool AudioViewLayer::init()
{
    if (!UILayer::init())
        return false;
    // The end of the video is noticed only through update, so a derived init must call this one.
    scheduleUpdate();
    return true;
}

void AudioViewLayer::playAudio(const std::string& path)
{
    kPlayVideo.callOnInstance("playVideo", path);
}

void AudioViewLayer::playNetAudio(const std::string& address)
{
    kPlayVideo.callOnInstance("playNetVideo", address);
}

void AudioViewLayer::update(float)
{
    if (m_bIsFinished)
        return;
    // Stored before the callback, so later frames return early.
    m_bIsFinished = kPlayVideo.callOnInstance<int>("isVideoFinished") == 1;
    if (m_bIsFinished)
        onVideoFinished();
}

} // namespace tarv
