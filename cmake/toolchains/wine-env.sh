# Sourced by everything here that runs the Windows build under Wine (sh or bash): no messages
# of Wine's own, no prompts to install Wine's .NET and HTML engines, which nothing here needs,
# and no debugger: a program that crashes ends at once with a failing status instead of
# waiting in winedbg (once for eight minutes, holding the whole test run).
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
