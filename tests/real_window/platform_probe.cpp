// The probe program: the probe form (probe_form.h) on the real window,
// through the platform's start-up entry, as a game would run.
#include "probe_form.h"
#include "run.h"

int main() { return platform::Run<probe::ProbeForm>(probe::kProjectName); }
