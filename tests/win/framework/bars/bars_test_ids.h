#pragma once
// Ids of the control bar tests' own resources.
#define IDR_TEST_TOOLBAR 1
#define ID_TEST_FIRST 40100
#define ID_TEST_SECOND 40101
#define ID_TEST_THIRD 40102
#define ID_TEST_PLACEHOLDER 40103
#define IDS_TEST_PANE_SIZE 40200
#define IDD_TEST_DIALOG 300
#define IDD_TEST_DIALOG_BAR 301
