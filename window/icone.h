#pragma once

#include <QIcon>

// The program's icon, drawn at each size it is installed in, from the program's resources.
QIcon IconeDoPrograma();
