#include "support/system/desktop.h"
#include "target_report.h"
#include "ui/app/application.h"

int main(int argc, char** argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // The windows open on an X server of their own, and keep out of the user's profile.
    const pelmo::test::Desktop desktop;
    const QProcessEnvironment environment = desktop.GetEnvironment();
    for (const QString& name : environment.keys())
        qputenv(qPrintable(name), environment.value(name).toLocal8Bit());
    const pelmo::CRZ42TextApp application(argc, argv);

    pelmo::test::TargetReport report;
    benchmark::RunSpecifiedBenchmarks(&report);
}
