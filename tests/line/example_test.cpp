/*
 * Decodes the shipped PumpStation.opf with a callback that looks up address lists in the same
 * resources folder. The test passes when the decode yields no new list, reports the list as whole,
 * and finds at least one word on each screen.
 */
#include "core/device/device_files.h"
#include "core/model/address_check.h"
#include "core/model/project_file.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

TEST(Example, RunsOnTheShippedDeviceAndLeavesItsListAlone)
{
    const ProgramFolder resources(RESOURCES);
    const auto shippedList = [&](const BareName& device) {
        return resources.Read(AddressListPath(resources, device));
    };
    const auto [project, newList, embedded, listWhole] = DecodeProject(
        resources.Read(resources.PathOf("examples", "PumpStation.opf")).value(), shippedList);

    EXPECT_FALSE(newList);
    EXPECT_TRUE(listWhole);
    for (std::size_t screen = 0; screen < project.m_screens.size(); ++screen)
        EXPECT_FALSE(CheckScreenAddresses(project, screen).words.empty());
}

} // namespace
} // namespace pelmo::test
