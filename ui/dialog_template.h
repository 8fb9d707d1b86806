// BuildDialogTemplate: turns a dialog's header and control rows into a
// standard in-memory dialog template (DLGTEMPLATE, then one DWORD-aligned
// DLGITEMTEMPLATE per row, strings in UTF-16).
#pragma once

#include "ui/dialog_table.h"

#include "w32/controls.h"

constexpr std::size_t kTemplateBytes = 102400;

// The template of dialog `index` in GlobalAlloc memory, or null when the
// memory cannot be had, the index is outside 0..61 or its rows do not fit.
// The caller frees it with FreeDialogTemplate.
w32::DLGTEMPLATE* BuildDialogTemplate(int index);
// The same for a header and rows that need not be in the tables.
w32::DLGTEMPLATE* BuildTemplateFrom(const DIALOGHEADER& header, const DIALOGITEM* rows);
void FreeDialogTemplate(w32::DLGTEMPLATE* tmpl);
