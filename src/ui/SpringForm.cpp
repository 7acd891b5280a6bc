// The signals of the spring forms' common contract.
#include "ui/SpringForm.h"
