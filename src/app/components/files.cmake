# interface building blocks
