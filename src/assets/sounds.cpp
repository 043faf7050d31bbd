// placeholder until the sound synthesiser lands
