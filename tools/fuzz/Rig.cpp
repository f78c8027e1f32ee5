/*
 * Launches the game once on temporary folders and then feeds it inputs one after another in the
 * same process, which is why feed resets the random seed before each input and the screen after
 * it.
 */
#include "fuzz/Rig.h"

#include "core/math/MathTools.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "framework/screen/UILayer.h"
#include "framework/screen/UIManager.h"
#include "fuzz/Target.h"

namespace fuzz {

Rig::Rig()
{
    engine::Files::addSearchPath(m_folder.path("content"));
    launchEmpty({.data = m_folder.path("data")});
}

void Rig::replaceFile(const std::string& name, const std::string& bytes) const
{
    m_folder.write("content/" + name, bytes);
}

void Rig::feed(const std::string& target, const std::string& input)
{
    // A fault must show again when its input is tried alone.
    tarv::MathTools::setTimeSeed(1);
    // A name that is not registered throws std::out_of_range.
    Target::all().at(target)(*this, input);

    tarv::UIManager::getInstance()->openScene(tarv::UILayer::create());
    step();
    engine::takeMissingReports();
}

} // namespace fuzz
