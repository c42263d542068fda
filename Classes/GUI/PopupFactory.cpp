// The show functions of the popups that many screens share.
#include "Classes/GUI/UIFactory.h"
