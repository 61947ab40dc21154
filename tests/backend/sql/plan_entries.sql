-- An accepted plan is an entry in the calendars: the accepter's on each acceptance, the proposer's
-- on the first, each once at the plan's wall-clock times however often the plan is accepted.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.sign_up('d');
select t.befriend('a', 'b');
select t.befriend('a', 'c');
select t.befriend('a', 'd');

select t.act_as('a');
select t.remember('dm', public.get_or_create_dm(t.id('b')));
select t.remember('group', public.create_group(null, array[t.id('b'), t.id('c'), t.id('d')]));
select public.send_plan(t.id('dm'), '{"title": "저녁", "start": "2030-03-05T18:30:00", "end": "2030-03-05T20:00:00"}');
select public.send_plan(t.id('group'), '{"title": "등산", "start": "2030-03-09T07:00:00", "end": "2030-03-09T15:00:00"}');
select t.act_as_owner();
select t.remember('dinner', id) from public.messages where body = '저녁';
select t.remember('hike', id) from public.messages where body = '등산';

-- Nothing is in a calendar before an acceptance.
select t.expect_equal((select count(*) from public.events), 0::bigint, 'no entries yet');

-- One-to-one: B accepts twice (two devices); both calendars hold the plan once.
select t.act_as('b');
select public.accept_plan(t.id('dinner'));
select public.accept_plan(t.id('dinner'));
select t.act_as_owner();
select t.expect_equal(string_agg((u.name, e.title, e.start_at, e.end_at, e.all_day, e.memo, e.visibility, e.theme_id,
                                  e.done, e.series_id)::text, ' ' order by u.name),
                      '(a,저녁,"2030-03-05 18:30:00","2030-03-05 20:00:00",f,"",everyone,,f,) '
                      '(b,저녁,"2030-03-05 18:30:00","2030-03-05 20:00:00",f,"",everyone,,f,)',
                      'the entries of the plan of two')
from public.events e join t.names u on u.id = e.user_id;
select t.expect_equal(count(distinct id), 1::bigint, 'one id, from the plan''s message') from public.events;

-- Each owner reads their own entry, as the events stream does.
select t.act_as('a');
select t.expect_equal(t.count('select * from public.events'), 1::bigint, 'A reads the entry');

-- A group: the proposer's entry comes with the first acceptance only, and a deleted one stays
-- deleted; every accepter gets theirs.
select t.act_as('c');
select public.accept_plan(t.id('hike'));
select t.act_as('a');
delete from public.events where title = '등산';
select t.act_as('d');
select public.accept_plan(t.id('hike'));
select public.accept_plan(t.id('hike'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'c,d', 'the group plan''s entries')
from public.events e join t.names u on u.id = e.user_id where e.title = '등산';

-- A proposer who has left the group gets no entry from it.
select t.act_as('a');
select public.send_plan(t.id('group'), '{"title": "소풍", "start": "2030-04-01T10:00:00", "end": "2030-04-01T12:00:00"}');
select t.remember('picnic', id) from public.messages where body = '소풍';
select public.leave_group(t.id('group'));
select t.act_as('b');
select public.accept_plan(t.id('picnic'));
select t.act_as_owner();
select t.expect_equal(string_agg(u.name, ',' order by u.name), 'b', 'the picnic''s entries')
from public.events e join t.names u on u.id = e.user_id where e.title = '소풍';

rollback;
