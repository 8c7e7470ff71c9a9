/*
 * Keeps the last 40 steps of a run and prints them to stderr when the run goes wrong. The
 * destructor prints after a failed test or while an exception is under way. A signal handler is
 * given no object, so it finds the journal through a global pointer, which holds one journal at a
 * time.
 */
#include "monkey/journal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

// The sanitizers end the program with a signal, so that the journal follows their report.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

namespace pelmo::test {

namespace {

constexpr std::size_t kKeptEntries = 40;

const Journal* openJournal = nullptr;

} // namespace

Journal::Journal(const QString& heading) : m_heading(heading.toStdString())
{
    openJournal = this;
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE}) {
        struct sigaction handler = {};
        sigaction(signal, nullptr, &handler);
        // A handler that is already installed keeps its place.
        if (handler.sa_handler == SIG_DFL)
            std::signal(signal, OnFatalSignal);
    }
}

Journal::~Journal()
{
    // A signal that comes later must not reach the destroyed journal.
    openJournal = nullptr;
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
        Print();
}

void Journal::Add(const QString& entry)
{
    if (m_entries.size() == kKeptEntries)
        m_entries.pop_front();
    m_entries.push_back(entry.toStdString());
}

void Journal::OnFatalSignal(int signal)
{
    if (openJournal)
        openJournal->Print();
    // With the default action back, the signal raised again ends the program instead of coming
    // back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Journal::Print() const
{
    std::fprintf(stderr, "The last steps of %s:\n", m_heading.c_str());
    for (const std::string& entry : m_entries)
        std::fprintf(stderr, "  %s\n", entry.c_str());
}

} // namespace pelmo::test
