// Deals the report's blocks out into sheets: a block that does not fit on
// the current sheet starts the next one, column heads start every sheet
// again, and each sheet's footer gets the date and its page number. A block
// taller than a sheet gets as many sheets as it needs. The blocks are
// measured once where they stand and moved once, so a long report costs one
// layout, not one per block. Returns the number of sheets.
(function () {
  var flow = document.getElementById('flow');
  if (!flow) { return 0; }
  var blocks = Array.prototype.slice.call(flow.children);
  var heights = blocks.map(function (b) { return b.getBoundingClientRect().height; });
  var date = document.body.getAttribute('data-date') || '';
  flow.parentNode.removeChild(flow);

  function makePage() {
    var page = document.createElement('div');
    page.className = 'page';
    var body = document.createElement('div');
    body.className = 'body';
    var foot = document.createElement('div');
    foot.className = 'foot';
    page.appendChild(body);
    page.appendChild(foot);
    return page;
  }
  // The room on a sheet, from an empty page laid out once.
  var probe = makePage();
  document.body.appendChild(probe);
  var room = probe.firstChild.clientHeight - 1;
  var sheetHeight = probe.offsetHeight;
  document.body.removeChild(probe);

  // Which blocks go on which page.
  var pages = [];
  var current = null, used = 0, heads = null, headsHeight = 0, breakPending = false;
  function startPage() {
    current = { blocks: [], withHeads: heads !== null };
    pages.push(current);
    used = heads ? headsHeight : 0;
  }
  startPage();
  for (var i = 0; i < blocks.length; ++i) {
    var b = blocks[i];
    var h = heights[i];
    var isHeads = b.classList.contains('heads');
    if (breakPending) { startPage(); breakPending = false; }
    var fresh = current.blocks.length === 0;
    if (!fresh && used + h > room) {
      startPage();
      if (isHeads) { current.withHeads = false; }
    }
    current.blocks.push(b);
    used += h;
    if (isHeads) { heads = b; headsHeight = h; }
    if (b.classList.contains('brk')) { breakPending = true; }
  }

  // The pages built once, off the document, and put in at one go.
  var all = document.createDocumentFragment();
  var built = [];
  var lastHeads = null;
  for (var p = 0; p < pages.length; ++p) {
    var page = makePage();
    var body = page.firstChild;
    for (var k = 0; k < pages[p].blocks.length; ++k) {
      var blk = pages[p].blocks[k];
      if (blk.classList.contains('heads')) { lastHeads = blk; }
    }
    if (pages[p].withHeads && lastHeads && pages[p].blocks[0] !== lastHeads) {
      body.appendChild(lastHeads.cloneNode(true));
    }
    for (var m = 0; m < pages[p].blocks.length; ++m) {
      body.appendChild(pages[p].blocks[m]);
    }
    all.appendChild(page);
    built.push(page);
  }
  document.body.appendChild(all);

  // Sheets, counting the extra ones of an overlong block.
  var sheets = [];
  var total = 0;
  for (var q = 0; q < built.length; ++q) {
    var pg = built[q];
    var bd = pg.firstChild;
    var n = 1;
    if (bd.scrollHeight > bd.clientHeight + 1) {
      var needed = bd.scrollHeight + (pg.offsetHeight - bd.clientHeight);
      n = Math.ceil(needed / sheetHeight);
      pg.style.height = (n * sheetHeight) + 'px';
      pg.style.overflow = 'visible';
      bd.style.overflow = 'visible';
    }
    sheets.push(n);
    total += n;
  }
  var first = 1;
  for (var r = 0; r < built.length; ++r) {
    var footer = built[r].lastChild;
    var left = document.createElement('span');
    left.textContent = date;
    var right = document.createElement('span');
    var last = first + sheets[r] - 1;
    right.textContent = (last > first ? 'Pages ' + first + '-' + last : 'Page ' + first) +
        ' of ' + total;
    footer.appendChild(left);
    footer.appendChild(right);
    first = last + 1;
  }
  return total;
})();
