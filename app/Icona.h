#pragma once
// The application's icon, painted by code at any size: the window icon at run time and the
// PNG files the installation puts in the desktop's icon theme.

#include <QImage>

// A square icon of lato × lato pixels with a transparent background.
QImage DisegnaIcona(int lato);
