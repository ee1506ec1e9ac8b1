// Resource numbers, shared by resources/qx.rc and the Win32 front end.  Plain macros only: the
// resource compiler reads this file too.
#pragma once

#define IDD_ABOUTBOX 100
#define IDD_QX_FORM 101
#define IDR_MAINFRAME 128
#define IDR_QXTYPE 129
#define IDS_APP_TITLE 57344

#define IDC_FACTOR_DIGITS 1000
#define IDC_FACTOR_ROUNDING 1001
#define IDC_PRODUCT_DIGITS 1002
#define IDC_PRODUCT_ROUNDING 1003
#define IDC_TOTAL_DIGITS 1004
#define IDC_TOTAL_ROUNDING 1005
#define IDC_TEXT_KIND_1 1006
#define IDC_TEXT_KIND_2 1007
#define IDC_TEXT_KIND_3 1008
#define IDC_TEXT_KIND_4 1009
#define IDC_TEXT_KIND_5 1010
#define IDC_TEXT_KIND_6 1011
#define IDC_TEXT_KIND_7 1012
#define IDC_TEXT_KIND_8 1013
#define IDC_TEXT_KIND_9 1014
#define IDC_TEXT_KIND_10 1015
#define IDC_SHOW_RAW_VALUES 1016
#define IDC_CANCEL_BUTTON 1017
#define IDC_CONFIRM_BUTTON 1018
#define IDC_PRODUCT_ARROW 1019
#define IDC_TOTAL_ARROW 1020
#define IDC_SHOW_SIDE_LENGTHS 1021
#define IDC_GRAND_TOTAL 1022
#define IDC_TABLE_HEADINGS 1023
#define IDC_AUTO_DIVISION 1024
#define IDC_APPLICATION_ROUNDING 1025

// The standard command numbers that the accelerators send.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681
