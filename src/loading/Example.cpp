/*
 * Both go through the shared loader; the second argument decides whether activation waits for
 * ActivateScene().
 */
#include "loading/Example.h"

#include "loading/DPLoadScreen.h"

void Example::Loadlevel() { DPLoadScreen::Instance()->LoadLevel("BigScene", false, "LoadScreen"); }

void Example::Loadlevel2() { DPLoadScreen::Instance()->LoadLevel("BigScene", true, "LoadScreenPressToContinue"); }
