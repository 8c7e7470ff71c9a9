#pragma once

#include <benchmark/benchmark.h>

#include <map>

namespace pelmo::test {

/// Prints each benchmark's median, and then a table of the figures beside their targets.
class TargetReport : public benchmark::ConsoleReporter
{
public:
    TargetReport() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// The largest figure of the benchmarks whose names begin like this; NaN when none has run.
    double Worst(const std::string& name) const;
    double ScreenRatio(const std::string& operation) const;
    double NameRatio(const std::string& operation, const std::string& listOperation) const;

    /// A benchmark's counter, or else its milliseconds.
    std::map<std::string, double> m_figures;
};

} // namespace pelmo::test
