-- Group rooms: at least two friends, at most twenty members, renaming, members and leaving.
begin;

select t.sign_up('host');
select t.sign_up('f' || n) from generate_series(1, 21) n;
select t.befriend('host', 'f' || n) from generate_series(1, 21) n;
select t.sign_up('stranger');
select t.sign_up('enemy');
select t.befriend('host', 'enemy');
select t.act_as('enemy');
select public.block_user(t.id('host'));

select t.act_as('host');
-- A group of one (or of oneself) is refused.
select t.expect_error($$select public.create_group(null, array[t.id('f1')])$$, 'need at least 2');
select t.expect_error($$select public.create_group(null, array[t.id('f1'), t.id('f1'), t.id('host')])$$, 'need at least 2');
select t.expect_error($$select public.create_group(null, '{}')$$, 'need at least 2');
-- Twenty members with the host, not twenty-one.
select t.expect_error($$select public.create_group(null, (select array_agg(t.id('f' || n)) from generate_series(1, 20) n))$$,
                      'group limit');
select t.expect_error($$select public.create_group(null, array[t.id('f1'), t.id('stranger')])$$, 'not friends');
select t.expect_error($$select public.create_group(null, array[t.id('f1'), t.id('enemy')])$$, 'blocked');
select t.expect_equal(t.count('select * from public.my_group_conversations()'), 0::bigint, 'no group was made');

select t.remember('group', public.create_group('  주말 모임  ', (select array_agg(t.id('f' || n) order by n) from generate_series(1, 18) n)));
select t.expect_equal(t.count($$select * from public.group_members(t.id('group'))$$), 19::bigint, 'nineteen members');

-- A member who is no friend of the invitee cannot add them.
select t.act_as('f1');
select t.expect_error($$select public.add_group_members(t.id('group'), array[t.id('f21')])$$, 'not friends');
select t.act_as('host');

-- The 20th member joins, the 21st does not.
select t.expect_error($$select public.add_group_members(t.id('group'), array[t.id('f19'), t.id('f20')])$$, 'group limit');
select public.add_group_members(t.id('group'), array[t.id('f19'), t.id('f1')]);
select t.expect_error($$select public.add_group_members(t.id('group'), array[t.id('f20')])$$, 'group limit');
select t.expect_equal(t.count($$select * from public.group_members(t.id('group'))$$), 20::bigint, 'twenty members');
select public.add_group_members(t.id('group'), array[t.id('f1')]);

-- Members in joining order; the title is trimmed.
select t.expect_equal((user_id, nickname, is_me)::text, (t.id('host'), 'host', true)::text, 'the host comes first')
from public.group_members(t.id('group')) limit 1;
select t.expect_equal((member_ids[1], member_nicknames[1:3], cardinality(member_ids), title)::text,
                      (t.id('f1'), array['f1', 'f2', 'f3'], 19, '주말 모임')::text, 'the room list row')
from public.my_group_conversations();
select t.act_as('f1');

-- Renaming; an empty title leaves the naming to the app.
select public.rename_group(t.id('group'), '새 이름');
select t.expect_equal(title, '새 이름', 'renamed') from public.conversations;
select public.rename_group(t.id('group'), '   ');
select t.expect(title is null, 'no stored title') from public.conversations;

-- Sending and unread counts in a group.
select public.send_message(t.id('group'), '안녕 모두');
select t.act_as('f2');
select t.expect_equal((unread, last_body, last_sender_id)::text, (1, '안녕 모두', t.id('f1'))::text, 'unread in the group')
from public.my_group_conversations();

-- Leaving: the room disappears for the one who left; the last one takes the room.
select public.leave_group(t.id('group'));
select t.expect_equal(t.count('select * from public.my_group_conversations()'), 0::bigint, 'left');
select t.expect_error($$select public.send_message(t.id('group'), 'x')$$, 'conversation not found');
select t.act_as('host');
select t.expect_error($$select public.leave_group(public.get_or_create_dm(t.id('f1')))$$, 'not a group');
select t.remember('small', public.create_group(null, array[t.id('f1'), t.id('f2')]));
select public.leave_group(t.id('small'));
select t.act_as('f1');
select public.leave_group(t.id('small'));
select t.act_as('f2');
select public.leave_group(t.id('small'));
select t.act_as_owner();
select t.expect(not exists (select 1 from public.conversations where id = t.id('small')), 'an empty room is removed');

rollback;
