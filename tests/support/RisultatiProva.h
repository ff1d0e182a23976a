#pragma once

class Quarvo2Base;

// Ties the results files written by a test in the job's work folder to the
// job data as they are now, with the window's stirrup choice, as a run does
// at its end: the readers then take them as the job's. False when the record
// could not be written.
bool registraRisultatiProva(Quarvo2Base& q);
