// Whether the command running in an editor is the default selection command
// (the one active when the user is only selecting).
#pragma once

class ZYNFrmEditor;

// The editor may be null: the current editor's command is meant.
unsigned char IsActivatedCommandDefaultSelectionCmd(ZYNFrmEditor* editor);
