# gradient and colour-scheme tables
