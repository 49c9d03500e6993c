// Deals the report's blocks out into sheets: a block that does not fit on
// the current sheet starts the next one, column heads start every sheet
// again, and each sheet's footer gets the date and its page number. A block
// taller than a sheet gets as many sheets as it needs. Returns the sheets.
(function () {
  var flow = document.getElementById('flow');
  if (!flow) { return 0; }
  var blocks = Array.prototype.slice.call(flow.children);
  var date = document.body.getAttribute('data-date') || '';
  flow.parentNode.removeChild(flow);
  var pages = [];
  var page = null, body = null, heads = null, fresh = true;
  function newPage() {
    page = document.createElement('div');
    page.className = 'page';
    body = document.createElement('div');
    body.className = 'body';
    var foot = document.createElement('div');
    foot.className = 'foot';
    page.appendChild(body);
    page.appendChild(foot);
    document.body.appendChild(page);
    pages.push(page);
    fresh = true;
    if (heads) { body.appendChild(heads.cloneNode(true)); }
  }
  function overflows() { return body.scrollHeight > body.clientHeight + 1; }
  var breakPending = false;
  newPage();
  for (var i = 0; i < blocks.length; ++i) {
    var b = blocks[i];
    if (b.classList.contains('heads')) { heads = b.cloneNode(true); }
    if (breakPending) { newPage(); breakPending = false; }
    body.appendChild(b);
    if (overflows() && !fresh) {
      body.removeChild(b);
      newPage();
      if (!b.classList.contains('heads')) { body.appendChild(b); }
    }
    fresh = false;
    if (b.classList.contains('brk')) { breakPending = true; }
  }
  // Sheets, counting the extra ones of an overlong block.
  var sheetHeight = pages[0].offsetHeight;
  var sheets = [];
  var total = 0;
  for (var p = 0; p < pages.length; ++p) {
    var pg = pages[p];
    var b2 = pg.firstChild;
    var n = 1;
    if (b2.scrollHeight > b2.clientHeight + 1) {
      var needed = b2.scrollHeight + (pg.offsetHeight - b2.clientHeight);
      n = Math.ceil(needed / sheetHeight);
      pg.style.height = (n * sheetHeight) + 'px';
      pg.style.overflow = 'visible';
      b2.style.overflow = 'visible';
    }
    sheets.push(n);
    total += n;
  }
  var first = 1;
  for (var q = 0; q < pages.length; ++q) {
    var footer = pages[q].lastChild;
    var left = document.createElement('span');
    left.textContent = date;
    var right = document.createElement('span');
    var last = first + sheets[q] - 1;
    right.textContent = (last > first ? 'Pages ' + first + '-' + last : 'Page ' + first) +
        ' of ' + total;
    footer.appendChild(left);
    footer.appendChild(right);
    first = last + 1;
  }
  return total;
})();
