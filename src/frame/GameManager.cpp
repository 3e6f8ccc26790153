// TODO(#3): the play mode, the sound setting and the dialog factories.
