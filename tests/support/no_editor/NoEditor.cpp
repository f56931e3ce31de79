// Stands in for the editor's side of the processor, in programs that link the core alone.
