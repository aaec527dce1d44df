#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// The screen review: every registered screen drawn as a tab of the main
// window at 1600×1000, as a clerk sees it, and every popup of the gallery
// drawn alone, one picture each, so that the look of all screens can be
// checked at once. Screens come from the screen registry; popups, which no
// menu opens, are listed here.

struct GalleryPopup {
    QString name; // the popup's class name (a suffix for a further view), also its picture's name
    std::function<QWidget *()> create;
    // A control name (an edit or a label) and the text the popup is seeded
    // with before it shows, as its caller fills it (a popup searches at once
    // on a seeded text); none when empty.
    QString searchControl;
    QString searchText;
};

void registerGalleryPopup(const GalleryPopup &popup); // replaces one of the same name
const std::vector<GalleryPopup> &galleryPopups();
// The framework's popups; idempotent.
void registerAllGalleryPopups();

// Presses the search of a screen or popup whose start left every grid empty,
// so that it shows rows. Report screens name their button bbSearch.
void searchWhenEmpty(QWidget *w);
// The rows of every grid of `w`, shown or not, that hold something: the blank
// row a search that found nothing leaves for typing is no row of data.
int gridRowsShown(QWidget *w);

// Shows the popup `w`, lets its start-up and search finish, presses its search
// button when the search left its grid empty, widens it until every grid
// column is in view, and saves the picture. The error text, empty on success.
QString renderWidget(QWidget *w, const QString &pngPath);

// Every registered screen opened in a tab of a main window of 1600×1000
// (searched when it opens empty) into `dir` as "<id>.png", and the further
// pages of the busiest screens as "<id>-<page>.png"; what of a screen does not
// fit its tab goes to standard output. The names of the pictures written.
QStringList renderScreensInMainWindow(const QString &dir);

// The screens as above and every gallery popup into `dir` as "<name>.png", on
// the data module's open connection; the names of the pictures written.
// Failures are reported through the message seam and skipped.
QStringList renderGallery(const QString &dir);
